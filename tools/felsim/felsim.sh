#!/usr/bin/env bash
# felsim.sh start DIR PROGRAM [ARGS...] | stop DIR: a service simulator (felsim, dtesim) in the
# background, its port written to DIR/puerto (a free one unless ARGS give --puerto), its pid in DIR/pid,
# its output in DIR/<program>.log.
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
    shift 3
    name=$(basename "$program")
    mkdir -p "$dir"
    stop
    # Detached from the caller's output, so a test runner waiting on it does not wait on the simulator.
    setsid "$program" --archivo-puerto "$dir/puerto" "$@" </dev/null >"$dir/$name.log" 2>&1 &
    echo $! > "$dir/pid"
    for _ in $(seq 1 100); do
      [ -s "$dir/puerto" ] && { echo "$name on port $(cat "$dir/puerto")"; exit 0; }
      kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
      sleep 0.1
    done
    echo "$name did not start:" >&2
    cat "$dir/$name.log" >&2 || true
    exit 1
    ;;
  stop)
    stop
    ;;
  *)
    echo "usage: felsim.sh start DIR PROGRAM [ARGS...] | stop DIR" >&2
    exit 2
    ;;
esac
