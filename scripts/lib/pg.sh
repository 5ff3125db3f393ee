# Shared by scripts/db and the test fixture: a private PostgreSQL 15 instance and the loader.
# Source it; every function takes its paths as arguments.

MV_PGBIN=${MV_PGBIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}

# PostgreSQL refuses to run as root: the server runs as the postgres system user then.
mv_as_owner() {
  if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

mv_free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'
}

# mv_pg_init DATADIR SOCKDIR: initdb on first use; trust only on loopback and the private socket.
mv_pg_init() {
  local data=$1 sock=$2
  mkdir -p "$data" "$sock"
  if [ "$(id -u)" = 0 ]; then chown postgres: "$data" "$sock"; chmod 700 "$data"; fi
  if [ ! -f "$data/PG_VERSION" ]; then
    mv_as_owner "$MV_PGBIN/initdb" -D "$data" -U postgres -E UTF8 --locale=C.UTF-8 --auth=trust >/dev/null
    mv_as_owner sh -c "cat > '$data/pg_hba.conf'" <<HBA
local all all trust
host  all all 127.0.0.1/32 trust
host  all all ::1/128 trust
HBA
  fi
}

# mv_pg_start DATADIR SOCKDIR PORT LOGFILE
mv_pg_start() {
  local data=$1 sock=$2 port=$3 log=$4
  if [ "$(id -u)" = 0 ]; then touch "$log"; chown postgres: "$log"; fi
  mv_as_owner "$MV_PGBIN/pg_ctl" -D "$data" -l "$log" -w -t 60 start \
    -o "-p $port -k $sock -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" >/dev/null
}

mv_pg_stop() {
  local data=$1
  [ -f "$data/postmaster.pid" ] || return 0
  mv_as_owner "$MV_PGBIN/pg_ctl" -D "$data" -m fast -w stop >/dev/null 2>&1 || true
}

# mv_psql HOST PORT DB [psql args...]: as the application's login (MV_PGUSER, default xop), which owns
# the company databases; mv_psql_admin as the server's superuser.
mv_psql() {
  local host=$1 port=$2 db=$3; shift 3
  PGOPTIONS="-c check_function_bodies=off -c client_min_messages=warning" \
    psql -X -q -h "$host" -p "$port" -U "${MV_PGUSER:-xop}" -d "$db" -v ON_ERROR_STOP=1 "$@"
}
mv_psql_admin() {
  local host=$1 port=$2 db=$3; shift 3
  PGOPTIONS="-c client_min_messages=warning" psql -X -q -h "$host" -p "$port" -U postgres -d "$db" -v ON_ERROR_STOP=1 "$@"
}

# mv_ensure_login HOST PORT: the application's login role, able to create the databases it owns.
mv_ensure_login() {
  mv_psql_admin "$1" "$2" postgres -c "DO \$\$BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '${MV_PGUSER:-xop}') THEN
      CREATE ROLE ${MV_PGUSER:-xop} LOGIN CREATEDB;
    END IF; END\$\$"
}

# mv_load_database HOST PORT DB ROOT [EXTRA_DATA_DIR...]
# Schema files once each in order, every procedure again, then each data folder's files once each.
mv_load_database() {
  local host=$1 port=$2 db=$3 root=$4; shift 4
  mv_psql "$host" "$port" "$db" -c "CREATE TABLE IF NOT EXISTS public.schema_migrations (
      name text PRIMARY KEY, applied_at timestamptz NOT NULL DEFAULT now())" || return 1
  local applied f name
  applied=$(mv_psql "$host" "$port" "$db" -At -c "SELECT name FROM public.schema_migrations") || return 1
  for f in $(ls "$root"/database/schema/*.sql 2>/dev/null | sort); do
    name="schema/$(basename "$f")"
    grep -qxF "$name" <<<"$applied" && continue
    mv_psql "$host" "$port" "$db" -1 -f "$f" \
      -c "INSERT INTO public.schema_migrations(name) VALUES ('$name')" || { echo "failed: $f" >&2; return 1; }
  done
  # Dropping first lets a procedure change its result columns; it also removes procedures whose file is gone.
  {
    echo "DO \$\$DECLARE r record; BEGIN
      FOR r IN SELECT p.oid::regprocedure AS sig FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
               WHERE n.nspname IN ('public','sistema_xop','imagenes') AND p.proname LIKE 'xop%' AND p.prokind = 'f'
      LOOP EXECUTE 'DROP FUNCTION ' || r.sig || ' CASCADE'; END LOOP; END\$\$;"
    find "$root/database/procedures" -name '*.sql' 2>/dev/null | LC_ALL=C sort | while read -r f; do
      printf '\\i %s\n' "'$f'"
    done
  } | mv_psql "$host" "$port" "$db" -1 -f - || { echo "failed: procedures" >&2; return 1; }
  local dir
  for dir in "$@"; do
    for f in $(ls "$dir"/*.sql 2>/dev/null | sort); do
      name="data/$(basename "$dir")/$(basename "$f")"
      grep -qxF "$name" <<<"$applied" && continue
      mv_psql "$host" "$port" "$db" -1 -f "$f" \
        -c "INSERT INTO public.schema_migrations(name) VALUES ('$name')" || { echo "failed: $f" >&2; return 1; }
    done
  done
}
