#!/usr/bin/env bash
# Builds the module and the reference host, then runs the main job: the information
# object's answers, the catalogue by kind and the attributes of one item.
# With arguments, runs dtmhost with them instead (./run.sh show 134 --lang de).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/.ci/prepare.sh"

install_missing_packages
configure_and_build -- dtmhost >/dev/null

dtmhost="$BUILD_DIR/dtmhost"
if [ $# -gt 0 ]; then
    exec "$dtmhost" "$@"
fi
echo "== dtmhost info"
"$dtmhost" info
echo
echo "== dtmhost catalogue --summary"
"$dtmhost" catalogue --summary
echo
echo "== dtmhost show trans1_calibration_factor"
"$dtmhost" show trans1_calibration_factor
