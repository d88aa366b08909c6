# Sourced by the scripts that run both programs on a data package: their arguments, a
# temporary folder removed on exit, and how a check fails.
sim="$1"
game="$2"
data="$3"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
