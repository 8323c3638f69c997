#!/usr/bin/env bash
# Runs a wasm program of the browser build's tests under node (the test emulator): node 20 refuses
# emscripten's default emulator flags, and the generated loader must not use node's fetch.
exec node --no-experimental-fetch --stack-size=4096 "$@"
