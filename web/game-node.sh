#!/usr/bin/env bash
# The browser build's game compiled for node with the real file system: the same command line as
# the desktop executable (headless runs, scripts, screenshots).
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/node.sh" "${MARVESSA_NODE_GAME:?set MARVESSA_NODE_GAME to marvessa_node.js}" "$@"
