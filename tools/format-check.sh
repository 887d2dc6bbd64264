#!/usr/bin/env bash
# Checks the C++ files this change touched against .clang-format (Debian's clang-format).
# The change is what lies between the merge base with main (or, on main itself, the previous
# main commit) and the working tree; files nobody touched are not judged. Without git history
# there is no change to judge, and the check says so and passes.
set -euo pipefail
TARNVALE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$TARNVALE_ROOT/tools/deps.sh"
cd "$TARNVALE_ROOT"

if ! git rev-parse --verify -q HEAD >/dev/null 2>&1; then
    echo "format check: no git history here; nothing to check"
    exit 0
fi
base=""
if git rev-parse --verify -q main >/dev/null && [ "$(git rev-parse HEAD)" != "$(git rev-parse main)" ]; then
    base=$(git merge-base HEAD main || true)
fi
if [ -z "$base" ]; then
    # On main: the previous main commit is the first parent.
    base=$(git rev-parse --verify -q 'HEAD^1' || true)
fi
if [ -z "$base" ]; then
    echo "format check: no earlier commit to compare with; nothing to check"
    exit 0
fi

mapfile -t files < <(git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.hpp')
if [ ${#files[@]} -eq 0 ]; then
    echo "format check: no C++ file changed since $(git rev-parse --short "$base")"
    exit 0
fi
TARNVALE_PACKAGES=("${TARNVALE_FORMAT_PACKAGES[@]}")
tarnvale_install_packages
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "format check: run clang-format -i on the files above" >&2
    exit 1
fi
echo "format check: ${#files[@]} changed files are formatted"
