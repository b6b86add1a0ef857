#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. The benchmarks are built too
# and each runs once, briefly (tests labelled "bench"), so a bench that no
# longer builds or runs fails here. Fails when a test fails or when no test ran.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh

BUILD_DIR="${BUILD_DIR:-build-test}"
JOBS="$(nproc)"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVESH_SANITIZE=ON -DTAVESH_TESTS=ON -DTAVESH_BENCH=ON
cmake --build "$BUILD_DIR" -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD_DIR"
ctest --output-on-failure --no-tests=error -j "$JOBS" "$@"
