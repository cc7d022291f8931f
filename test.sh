#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan (clang, so
# that the libFuzzer targets build too), warnings as errors, and runs every
# test with ctest.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
export CC=clang CXX=clang++
# Line tables are all a sanitizer's report needs, and lld links the many
# test programs in a third of the time: a two-core machine builds it all.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
      -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
      -DQUENDARA_SANITIZE=ON -DQUENDARA_FUZZ=ON -DQUENDARA_BENCH=ON -DQUENDARA_PCH=ON -DQUENDARA_WERROR=ON >/dev/null
cmake --build build/asan
# The functions of the files this change touches stay within the size
# .clang-tidy sets; the tests still run when one does not.
size_status=0
./tools/check-function-size.sh build/asan || size_status=$?
# The tests flush every file they store, as the game does: in a folder in
# memory those flushes cost nothing, and no code path changes for it.
if [ "$(stat -f -c %T /dev/shm 2>/dev/null)" = tmpfs ] &&
   [ "$(df -P -k /dev/shm | awk 'NR==2 {print $4}')" -ge $((2 * 1024 * 1024)) ]; then
  memory_tmp=$(mktemp -d /dev/shm/qXXXXX)
  trap 'rm -rf "$memory_tmp"' EXIT
  export TMPDIR=$memory_tmp
fi
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Qt's own one-time allocations are not ours to chase.
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
status=0
ctest --test-dir build/asan --output-on-failure -j "$(nproc)" "$@" || status=$?
if [ "$status" -ne 0 ]; then
  # The failures' own lines again at the end, where a log cut to its tail
  # still shows them.
  awk -v failed="$(cut -d: -f2- build/asan/Testing/Temporary/LastTestsFailed.log 2>/dev/null)" '
    BEGIN { n = split(failed, f, "\n"); for (i = 1; i <= n; i++) want[f[i]] = 1 }
    / Testing: / { name = $NF; left = 0 }
    !(name in want) { next }
    /: Failure$|road: FAILED|ERROR: AddressSanitizer|runtime error:|Timeout|Exception:/ { left = 12; print "== " name }
    left > 0 { print; left-- }
  ' build/asan/Testing/Temporary/LastTest.log | tail -n 150 || true
fi
[ "$status" -ne 0 ] || status=$size_status
exit "$status"
