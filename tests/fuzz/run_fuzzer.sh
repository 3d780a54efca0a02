#!/bin/sh
# run_fuzzer.sh FUZZER SEEDS WORK [LONG...]: runs one libFuzzer target for
# FUZZ_SECONDS (default 20) from the seeds, adding what it finds to the
# corpus in WORK/corpus (kept from run to run); a failing input is saved
# in WORK. Fails on a crash, a sanitizer report, a leak, an input slower
# than a second, or an allocation over 256 MiB. With FUZZ_LONG_INPUTS=1
# (make fuzz), the target's LONG arguments are added: libFuzzer's flags
# for larger inputs and a folder of larger seeds. Such a run keeps its
# corpus apart (WORK/long-corpus): libFuzzer takes its longest input as
# the size limit of a run that sets none, which make test's runs are.
set -eu
fuzzer=$1 seeds=$2 work=$3
shift 3
corpus=$work/corpus
if [ "${FUZZ_LONG_INPUTS:-0}" = 1 ] && [ $# -gt 0 ]; then corpus=$work/long-corpus; else set --; fi
mkdir -p "$corpus"
# Leaks are looked for after each input. ASan keeps freed memory out of
# use for a while to catch late uses; a smaller quarantine keeps that
# memory from counting as ours against the 256 MiB. The rest of
# ASAN_OPTIONS is the caller's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:quarantine_size_mb=16"
exec "$fuzzer" -max_total_time="${FUZZ_SECONDS:-20}" -timeout=1 -rss_limit_mb=256 -malloc_limit_mb=256 \
  -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$work/" "$corpus" "$seeds" "$@"
