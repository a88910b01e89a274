#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/checks/core-headers on a copy of the project's folders with one fault put in: each kind
# of vector code in each product folder, and a platform header in each core folder. The check must
# fail and name the line every time, and pass on the clean copy.
# Usage: core_headers.sh path/to/project
set -euo pipefail
top=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts/checks"
cp "$top/scripts/checks/core-headers" "$work/scripts/checks/"
for dir in text lookup reading ui tools; do
    mkdir -p "$work/$dir"
    printf '#include <string>\nint Plain() { return 0; }\n' >"$work/$dir/Plain.cpp"
done
"$work/scripts/checks/core-headers" >/dev/null || { echo "FAIL: the clean copy fails"; exit 1; }

faults=0
try() { # folder line
    local file="$work/$1/Fault.cpp"
    printf '%s\n' "$2" >"$file"
    if out=$("$work/scripts/checks/core-headers" 2>&1); then
        echo "FAIL: $1: not caught: $2"
        faults=$((faults + 1))
    elif ! grep -qF "$1/Fault.cpp:1:" <<<"$out"; then
        echo "FAIL: $1: the line is not named: $2"
        faults=$((faults + 1))
    fi
    rm "$file"
}
vector_kinds=(
    '#include <immintrin.h>'
    '#include <arm_neon.h>'
    '#include <x86intrin.h>'
    'typedef char v16 __attribute__((vector_size(16)));'
    '__attribute__((target("avx2"))) void Wide();'
    '[[gnu::target_clones("avx2", "default")]] void Wide();'
    'static const bool wide = __builtin_cpu_supports("avx2");'
    '__m256i v;'
    'void f() { _mm_setzero_si128(); }'
    'void f() { asm("nop"); }'
    '#pragma omp simd'
    '#pragma GCC target("avx2")'
    '#include <experimental/simd>'
)
for dir in text lookup reading ui tools; do
    for line in "${vector_kinds[@]}"; do
        try "$dir" "$line"
    done
done
for dir in text lookup reading; do
    for line in '#include <unistd.h>' '#include <sys/stat.h>' '#include <QString>'; do
        try "$dir" "$line"
    done
done
[ "$faults" -eq 0 ] || exit 1
echo "core-headers caught every fault in every folder"
