#!/usr/bin/env bash
# felsim.sh start DIR PROGRAM | stop DIR: the FEL certifier simulator in the background, on a free
# loopback port written to DIR/puerto (its pid in DIR/pid, its output in DIR/felsim.log).
set -euo pipefail
cmd=$1 dir=$2
stop() {
  if [ -f "$dir/pid" ]; then
    pid=$(cat "$dir/pid")
    if kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
    rm -f "$dir/pid"
  fi
  rm -f "$dir/puerto"
}
case "$cmd" in
  start)
    program=$3
    mkdir -p "$dir"
    stop
    # Detached from the caller's output, so a test runner waiting on it does not wait on the simulator.
    setsid "$program" --archivo-puerto "$dir/puerto" </dev/null >"$dir/felsim.log" 2>&1 &
    echo $! > "$dir/pid"
    for _ in $(seq 1 100); do
      [ -s "$dir/puerto" ] && { echo "felsim on port $(cat "$dir/puerto")"; exit 0; }
      kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
      sleep 0.1
    done
    echo "felsim did not start:" >&2
    cat "$dir/felsim.log" >&2 || true
    exit 1
    ;;
  stop)
    stop
    ;;
  *)
    echo "usage: felsim.sh start DIR PROGRAM | stop DIR" >&2
    exit 2
    ;;
esac
