#!/usr/bin/env bash
# testdb.sh setup|cleanup DIR SOURCE_ROOT: the test run's own PostgreSQL and its template database,
# under the same access rules as the demo's: the tests connect as the workstations' login, with a
# password generated here (DIR/pgpass, which PGPASSFILE names for the test programs).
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
    mv_ensure_roles "$sock" "$port"
    password=$(mv_new_password)
    echo "$password" | mv_set_login_password "$sock" "$port"
    (umask 077; printf '127.0.0.1:%s:*:%s:%s\n' "$port" "$(mv_login)" "$password" > "$dir/pgpass")
    mv_create_database "$sock" "$port" mv_template
    mv_load_database "$sock" "$port" mv_template "$root" "$root/tests/fixtures/company"
    mv_psql "$sock" "$port" mv_template -v login="$(mv_login)" -f "$root/tests/fixtures/privileges.sql"
    mv_psql_admin "$sock" "$port" postgres -c "ALTER DATABASE mv_template WITH IS_TEMPLATE true ALLOW_CONNECTIONS false"
    printf 'host=127.0.0.1 port=%s dbname=mv_template user=%s\n' "$port" "$(mv_login)" > "$dir/info"
    # The owner's way in, for the tests that arrange a case or check the tables themselves.
    printf 'host=%s port=%s dbname=postgres user=%s owner=%s\n' "$sock" "$port" "$(mv_admin)" "$(mv_owner)" > "$dir/admin"
    echo "test database on port $port"
    ;;
  cleanup)
    mv_pg_stop "$data"
    ;;
esac
