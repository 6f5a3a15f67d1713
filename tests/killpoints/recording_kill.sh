#!/usr/bin/env bash
# Kills the recordings driver (SIGKILL) at every call of the system calls that write the
# index and the recordings, through strace's fault injection, and at random moments; after
# each kill the previous index and recording must still be whole.
set -euo pipefail
source "$(dirname "$0")/killpoints.sh"
driver=$1
work=$(mktemp -d --tmpdir gadulinki-kill-XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir base
(cd base && "$driver" prepare 2>/dev/null)
(cd base && "$driver" check >/dev/null)

fresh() { rm -rf run && cp -a base run; }
# A random kill runs the work in the background: exec keeps its pid the driver's.
work() { cd run && exec ${PREFIX:-} "$driver" work; }
verify() { (cd run && "$driver" check >>../states); }

calls=openat,write,fsync,rename,renameat,renameat2,unlink
trace_work trace "$calls,close"
kill_at_calls < <(all_calls trace "$calls")
kill_at_random 40

echo "$KILLS kills, $KILL_FAILURES with damage; left behind:"
sort states | uniq -c
# The kills landed before, within and after the work: both recordings were left behind.
grep -q "^old recording" states && grep -q "^new recording" states
[ "$KILL_FAILURES" -eq 0 ]
