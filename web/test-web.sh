#!/usr/bin/env bash
# The browser build's tests (part of ./run-tests.sh): builds it with its tests, runs the unit tests
# and the scripted and all-scenes runs under node (against the desktop build's output), then the
# game in headless Chromium. WEB_BROWSER_TEST=0 skips the Chromium part.
set -euo pipefail
cd "$(dirname "$0")/.."
absolute() { case "$1" in /*) printf '%s' "$1" ;; *) printf '%s' "$PWD/$1" ;; esac; }
WEB="$(absolute "${WEB_BUILD_DIR:-build-web}")"
NATIVE="$(absolute "${NATIVE_BUILD_DIR:-build}")"
JOBS="${JOBS:-$(nproc)}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
WEB_TESTS=ON bash web/build.sh

# Left out for wasm, because the browser build has no processes and no audio thread (a new test
# that forks a process or opens SDL's mixer on the dummy driver belongs in this list):
#  - StoreTest.AKilledTransactionLeavesAllOrNothing, StoreTest.KilledWriterLosesNoCommittedWrite,
#    ActionSaveTest.*, WinSaveTest.*: they fork a writer process and kill it at every write;
#  - OpenAddressTest.PassesTheAddressAsOneArgument..., OpenAddressTest.MailAddressGoesThroughUnchanged:
#    they start a stand-in xdg-open (the page opens links itself; the refusals are still tested);
#  - StoreTest.OneRunningCopyPerSaveFolder: file locks between processes (no-ops in the browser's
#    file system); StoreTest.AReadOnlySave...: the browser's file system has no read-only files;
#  - MixerTest.*, MixerCreate.*, LateAudio.*: SDL's dummy audio driver needs a thread (the page
#    uses Web Audio, which node does not have);
#  - LevelTableTest.AMissingTableFileStopsTheStart, TabloAdiDosyasi.AByteOrderMarkIsNoPartOfTheHeader...:
#    node's raw file system reads one of its special files in place of the table (a folder, a pipe,
#    a sparse oversized file) as an empty table;
#  - StoreTest.AReadOnlySaveMadeWritableAgain...: like the read-only save above, no read-only files;
#  - WindowTest.*: the desktop window loop (the page runs one pass per animation frame instead; the
#    browser test in web/test covers it);
#  - PictureDecode.ThreadsDecodingAtOnceGetWhatOneThreadGets, DecodeQueueTest.Workers*,
#    DecodeQueueTest.AQueueGoingWithDecodesInFlight*: the browser build has no threads (its path,
#    decodes on the main thread a few per pass, is tested by the others).
EXCLUDED='^(LevelTableTest\.AMissingTableFileStopsTheStart|TabloAdiDosyasi\.AByteOrderMarkIsNoPartOfTheHeaderAndAPipeIsNotRead|StoreTest\.(AKilledTransactionLeavesAllOrNothing|KilledWriterLosesNoCommittedWrite|OneRunningCopyPerSaveFolder|AReadOnlySaveShowsItsProgressKeepsChangesAndSavesThemWhenItCan|AReadOnlySaveMadeWritableAgainSavesAndCreatesNothingBesideIt)|WindowTest\..*|ActionSaveTest\..*|WinSaveTest\..*|OpenAddressTest\.(PassesTheAddressAsOneArgumentWithoutAShell|MailAddressGoesThroughUnchanged)|MixerTest\..*|MixerCreate\..*|LateAudio\..*|PictureDecode\.ThreadsDecodingAtOnceGetWhatOneThreadGets|DecodeQueueTest\.(WorkersDecodeWhileTheCallerOnlyAsksAndAMissingFileEndsAsFailed|AQueueGoingWithDecodesInFlightStopsItsWorkersAndFreesTheirSurfaces))$'
ctest --test-dir "$WEB" --output-on-failure -j"$JOBS" --timeout 900 -E "$EXCLUDED"

if [ "${WEB_BROWSER_TEST:-1}" != "0" ]; then
  ( cd web/test && { [ -d node_modules/puppeteer-core ] || npm ci --ignore-scripts --no-audit --no-fund; } )
  # The update test builds a second site from a copy of the resources with one text changed.
  MARVESSA_SITE="$WEB/site" MARVESSA_WEB_OUT="$WEB/browser-test" MARVESSA_WEB_PROGRAM="$WEB/program" \
    MARVESSA_RESOURCES="$NATIVE/res" node --test --test-reporter=spec web/test/site.test.mjs web/test/throttle.test.mjs web/test/browser.test.mjs web/test/shapes.test.mjs
  # The accessible layer: level 1 played by keyboard through the accessibility tree alone.
  MARVESSA_SITE="$WEB/site" node --test --test-reporter=spec web/test/a11y.test.mjs
fi
