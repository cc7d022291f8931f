#!/usr/bin/env bash
# Usage: tools/check-function-size.sh [build folder]   (default build/asan)
# Runs the function-size check of .clang-tidy (its limit as set there) on the
# .cpp files of src/ a change touches: those that differ from where the
# branch left origin/main (or main), or, on main itself or with neither at
# hand, from the commit before. It needs the build's compile_commands.json.
# Fails naming each function over the limit; nothing to check passes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/asan}

base=""
for ref in origin/main main; do
  if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
    base=$(git merge-base HEAD "$ref" 2>/dev/null || true)
    [ -n "$base" ] && break
  fi
done
if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
  base=$(git rev-parse -q --verify 'HEAD~1^{commit}' 2>/dev/null || true)
fi
[ -n "$base" ] || exit 0

# Against the working tree, so what is not yet committed counts too.
mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- 'src/*.cpp')
[ ${#files[@]} -gt 0 ] || exit 0

if [ ! -f "$build/compile_commands.json" ]; then
  echo "function size: no $build/compile_commands.json (build first)" >&2
  exit 1
fi

# Only the one check, with the options .clang-tidy gives it; headers are
# the business of the .cpp files that own them.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\0' "${files[@]}" |
  xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build" --quiet --checks='-*,readability-function-size' \
    --header-filter='^$' >"$log" 2>/dev/null || status=$?
over=$(grep -E "warning: function '.*' exceeds recommended size" "$log" | sort -u || true)
if [ -n "$over" ]; then
  echo "Functions over the size limit of .clang-tidy (split them into named steps):"
  sed -E "s|^$PWD/||; s/^([^:]+:[0-9]+):[0-9]+: warning: function '([^']*)'.*/  \1: \2/" <<<"$over"
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "function size: clang-tidy failed on ${files[*]}" >&2
  cat "$log" >&2
  exit 1
fi
echo "function size: ${#files[@]} changed file(s) within the limit"
