# Kill points: runs a piece of work again and again, killing it (SIGKILL) at one exact
# system call each time, through strace's fault injection, or at a random moment, and
# checks after each kill what it left behind. The sourcing script defines:
#   fresh         makes ./run the folder the work starts from
#   work          the work, run in ./run (PREFIX, when set, goes before its command); it
#                 runs in a subshell of its own, so it may exec its command
#   verify WHERE  fails (non-zero) when what the kill left in ./run is damaged
# Each kill that leaves damage is counted in KILL_FAILURES, each kill in KILLS.
KILLS=0
KILL_FAILURES=0

# trace_work FILE SYSCALLS: one run of the work without a kill, its calls traced into FILE
# (strace -f -y: one line a call, the thread first, file names beside descriptors).
trace_work() {
  fresh
  (PREFIX="strace -f -y -qq -o $PWD/$1 -e trace=$2"; work) >/dev/null 2>&1 || true
}

# all_calls FILE SYSCALLS: "call n" for n from 1 to the number of such calls in the trace.
all_calls() {
  local call n i
  for call in ${2//,/ }; do
    n=$(grep -c "\b$call(" "$1" || true)
    for ((i = 1; i <= n; i++)); do echo "$call $i"; done
  done
}

# main_thread_calls FILE PATTERN: "call n" for each call of the first thread whose line
# matches PATTERN, n counted among that thread's calls of the same name, as strace counts
# them for inject=...:when=n.
main_thread_calls() {
  awk -v pattern="$2" 'NR == 1 { main = $1 }
    $1 == main { name = $2; sub(/\(.*/, "", name); seen[name]++; if ($0 ~ pattern) print name, seen[name] }' "$1"
}

# kill_at_calls: for each "call n" line on stdin, the work killed at that call. Feed it by
# redirection, not a pipe, so that its counts reach the caller.
kill_at_calls() {
  local call n
  while read -r call n; do
    fresh
    (PREFIX="strace -f -qq -o /dev/null -e trace=$call -e inject=$call:signal=KILL:when=$n"; work) \
      </dev/null >/dev/null 2>&1 || true
    after_kill "at $call #$n"
  done
}

# kill_at_random TIMES: the work killed after a random wait of 10 to 99 ms.
kill_at_random() {
  local i pid
  for ((i = 1; i <= $1; i++)); do
    fresh
    (work) >/dev/null 2>&1 &
    pid=$!
    sleep "0.0$((RANDOM % 90 + 10))"
    kill -KILL $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    after_kill "after a random wait"
  done
}

after_kill() {
  KILLS=$((KILLS + 1))
  if ! verify "$1"; then
    echo "after a kill $1: damaged"
    KILL_FAILURES=$((KILL_FAILURES + 1))
  fi
}
