#!/usr/bin/env bash
# testdb.sh setup|cleanup DIR SOURCE_ROOT: the test run's own PostgreSQL and its template database.
set -euo pipefail
cmd=$1 dir=$2 root=$3
. "$root/scripts/lib/pg.sh"
data="$dir/pg" sock="$dir/run"
case "$cmd" in
  setup)
    mv_pg_stop "$data"
    rm -rf "$dir"
    mkdir -p "$dir"
    [ "$(id -u)" = 0 ] && chmod 755 "$dir"
    mv_pg_init "$data" "$sock"
    port=$(mv_free_port)
    mv_pg_start "$data" "$sock" "$port" "$dir/pg.log" || mv_pg_start "$data" "$sock" "$(mv_free_port)" "$dir/pg.log"
    port=$(sed -n 4p "$data/postmaster.pid")
    mv_ensure_login 127.0.0.1 "$port"
    mv_psql 127.0.0.1 "$port" postgres -c "CREATE DATABASE mv_template"
    mv_load_database 127.0.0.1 "$port" mv_template "$root" "$root/tests/fixtures/company"
    mv_psql 127.0.0.1 "$port" postgres -c "ALTER DATABASE mv_template WITH IS_TEMPLATE true ALLOW_CONNECTIONS false"
    printf 'host=127.0.0.1 port=%s dbname=mv_template user=xop\n' "$port" > "$dir/info"
    echo "test database on port $port"
    ;;
  cleanup)
    mv_pg_stop "$data"
    ;;
esac
