#!/usr/bin/env bash
# numvue.exe (and numvue-cli.exe beside it in the download) are reproducible: the same sources,
# copied to another folder and built in another build folder, give the same bytes, and no path of
# either folder appears in the programs. Each program is built from the CMake target of its name.
# Usage: reproducible_exe.sh EXE SOURCE_DIR TOOLCHAIN_FILE [MORE_EXE...]
set -u
exe=$1 source=$2 toolchain=$3
shift 3
exes=("$exe" "$@")
targets=()
for e in "${exes[@]}"; do targets+=("$(basename "$e" .exe)"); done
work=$(mktemp -d /tmp/numvue-reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT
copy="$work/sources-at-another-path" tree="$work/tree"

mkdir -p "$copy"
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -
if ! cmake -S "$copy" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$copy/cmake/$(basename "$toolchain")" \
       -DNUMVUE_WINE_TESTS=OFF >"$work/build.log" 2>&1 ||
   ! cmake --build "$tree" -j"$(nproc)" --target "${targets[@]}" >>"$work/build.log" 2>&1; then
  tail -n 30 "$work/build.log"
  echo "FAIL: the second build failed"
  exit 1
fi

failed=0
for exe in "${exes[@]}"; do
  again="$tree/$(basename "$exe")"
  echo "first:  $(sha256sum <"$exe" | cut -c1-64) $exe"
  echo "second: $(sha256sum <"$again" | cut -c1-64) $again"
  if ! cmp "$exe" "$again"; then
    echo "FAIL: the two builds of $(basename "$exe") differ"
    failed=1
  fi
  for path in "$source" "$(dirname "$exe")" "$copy" "$tree"; do
    for built in "$exe" "$again"; do
      if strings -n 8 "$built" | grep -qF "$path"; then echo "FAIL: $built holds the path $path"; failed=1; fi
    done
  done
done
exit $failed
