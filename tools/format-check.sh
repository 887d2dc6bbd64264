#!/usr/bin/env bash
# Checks every C++ file of the tree against .clang-format (Debian's clang-format).
set -euo pipefail
TARNVALE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$TARNVALE_ROOT/tools/deps.sh"
cd "$TARNVALE_ROOT"

# The files git knows, or every one under the tree's code folders where there is no git.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.hpp' |
        while read -r file; do [ -f "$file" ] && echo "$file"; done)
else
    mapfile -t files < <(find src tests bench tools -name '*.cpp' -o -name '*.hpp' | sort)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "format check: no C++ files found" >&2
    exit 1
fi
TARNVALE_PACKAGES=("${TARNVALE_FORMAT_PACKAGES[@]}")
tarnvale_install_packages
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "format check: run clang-format -i on the files above" >&2
    exit 1
fi
echo "format check: all ${#files[@]} C++ files are formatted"
