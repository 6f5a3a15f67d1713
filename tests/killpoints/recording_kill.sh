#!/usr/bin/env bash
# Kills the recordings driver (SIGKILL) at every call of the system calls that write the
# index and the recordings, through strace's fault injection, and at random moments; after
# each kill the previous index and recording must still be whole.
set -euo pipefail
driver=$1
work=$(mktemp -d /tmp/gadulinki-kill-XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir base
(cd base && "$driver" prepare 2>/dev/null)
(cd base && "$driver" check >/dev/null)

fresh() { rm -rf run && cp -a base run; }
failures=0
verify() {
  if ! (cd run && "$driver" check >>../states); then
    echo "after a kill $1: the previous state is damaged"
    failures=$((failures + 1))
  fi
}

# How often the work makes each call.
fresh
(cd run && strace -f -qq -o ../calls -e trace=openat,write,fsync,rename,renameat,renameat2,unlink,close "$driver" work 2>/dev/null)
kills=0
for call in openat write fsync rename renameat renameat2 unlink; do
  n=$(grep -c "\b$call(" calls || true)
  for ((i = 1; i <= n; i++)); do
    fresh
    { (cd run && exec strace -f -qq -o /dev/null -e trace=$call -e inject=$call:signal=KILL:when=$i "$driver" work) || true; } >/dev/null 2>&1
    verify "at $call #$i"
    kills=$((kills + 1))
  done
done

# And at moments no call marks.
for i in $(seq 1 40); do
  fresh
  (cd run && exec "$driver" work 2>/dev/null) &
  pid=$!
  sleep "0.0$((RANDOM % 90 + 10))"
  kill -KILL $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  verify "after a random wait"
  kills=$((kills + 1))
done

echo "$kills kills, $failures with damage; left behind:"
sort states | uniq -c
# The kills landed before, within and after the work: both recordings were left behind.
grep -q "^old recording" states && grep -q "^new recording" states
[ "$failures" -eq 0 ]
