#!/usr/bin/env bash
# The tree configures and builds numvue-cli where GoogleTest's sources are missing (the test
# programs are then skipped, and configuring says so). The sources are hidden for real: in a
# mount namespace of its own an empty folder is laid over /usr/src/googletest, so that the tree
# cannot find them however it looks.
# Usage: builds_without_googletest.sh SOURCE_DIR
set -u
source=$1
work=$(mktemp -d /tmp/numvue-no-gtest.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/empty" "$work/tree"

unshare --user --map-root-user --mount bash -c '
  source=$1 work=$2
  [ -d /usr/src/googletest ] && mount --bind "$work/empty" /usr/src/googletest
  cmake -S "$source" -B "$work/tree" -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1 || exit 3
  cmake --build "$work/tree" -j2 --target numvue-cli >"$work/build.log" 2>&1 || exit 4
' _ "$source" "$work"
status=$?
case $status in
  0) ;;
  3) tail -n 20 "$work/configure.log"; echo "FAIL: the tree does not configure without GoogleTest"; exit 1 ;;
  4) tail -n 20 "$work/build.log"; echo "FAIL: numvue-cli does not build without GoogleTest"; exit 1 ;;
  *) echo "FAIL: no mount namespace to hide GoogleTest in (status $status)"; exit 1 ;;
esac
grep -F "No GoogleTest sources" "$work/configure.log" || { echo "FAIL: configuring does not say that the tests are skipped"; exit 1; }
"$work/tree/numvue-cli" --version || { echo "FAIL: the numvue-cli built does not run"; exit 1; }
echo "configured and built numvue-cli without GoogleTest"
