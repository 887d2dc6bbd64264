#!/usr/bin/env bash
# Builds the asan preset (AddressSanitizer, UndefinedBehaviorSanitizer, leak checking) and runs
# every test under it. Extra arguments go to CTest (e.g. -R SavedCampaign).
set -euo pipefail
TARNVALE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$TARNVALE_ROOT/tools/deps.sh"
tarnvale_install_packages
tarnvale_build asan
cd "$TARNVALE_ROOT/build/asan"
# Any report fails the test that caused it; leaks are reported when a test program exits.
# __tls_get_addr is not intercepted: the GL driver's dynamically loaded thread-locals gave the
# leak checker's thread walk a bogus block to read, and it crashed at exit after a passing test
# of a program that builds several shader programs. Leak checking stays on for everything; only
# those driver blocks are no longer scanned for pointers.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$TARNVALE_ROOT/tools/lsan-gl-driver.supp
exec ctest --output-on-failure -j "$(nproc)" "$@"
