# Shared by scripts/db and the test fixture: a private PostgreSQL 15 instance and the loader.
# Source it; every function takes its paths as arguments.
#
# Three roles: the server's superuser (MV_PGADMIN, default postgres) reached only through the private
# socket by the operating-system user running the server (peer); the owner of the company's schemas,
# tables and functions (MV_PGOWNER, default mv_owner), which cannot log in and is what the loader acts
# as; and the workstations' login (MV_PGUSER, default xop), which reaches the server over TCP with a
# password (scram-sha-256) and may only call the procedures (database/privileges.sql).

MV_PGBIN=${MV_PGBIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}

mv_login() { echo "${MV_PGUSER:-xop}"; }
mv_owner() { echo "${MV_PGOWNER:-mv_owner}"; }
mv_admin() { echo "${MV_PGADMIN:-postgres}"; }

# PostgreSQL refuses to run as root: the server runs as the postgres system user then.
mv_as_owner() {
  if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

mv_free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'
}

# A new random password on stdout (never on a command line).
mv_new_password() {
  python3 -c 'import secrets; print(secrets.token_urlsafe(24))'
}

# mv_pg_access DATADIR: who may connect. Peer on the private socket, mapped so the operating-system
# user running the scripts is the superuser; a password (scram-sha-256) on loopback; nothing else.
mv_pg_access() {
  local data=$1 me
  me=$(id -un)
  mv_as_owner sh -c "cat > '$data/pg_hba.conf'" <<HBA
local all all peer map=mv
host  all all 127.0.0.1/32 scram-sha-256
host  all all ::1/128 scram-sha-256
HBA
  mv_as_owner sh -c "cat > '$data/pg_ident.conf'" <<IDENT
mv postgres $(mv_admin)
mv $me $(mv_admin)
IDENT
}

# mv_pg_init DATADIR SOCKDIR: initdb on first use; the access rules are written every time, so a
# server created under older rules gets the current ones at its next start.
mv_pg_init() {
  local data=$1 sock=$2
  mkdir -p "$data" "$sock"
  if [ "$(id -u)" = 0 ]; then chown postgres: "$data" "$sock"; chmod 700 "$data"; fi
  if [ ! -f "$data/PG_VERSION" ]; then
    mv_as_owner "$MV_PGBIN/initdb" -D "$data" -U "$(mv_admin)" -E UTF8 --locale=C.UTF-8 \
      --auth-local=peer --auth-host=scram-sha-256 >/dev/null
  fi
  mv_pg_access "$data"
}

# mv_pg_start DATADIR SOCKDIR PORT LOGFILE
mv_pg_start() {
  local data=$1 sock=$2 port=$3 log=$4
  if [ "$(id -u)" = 0 ]; then touch "$log"; chown postgres: "$log"; fi
  mv_as_owner "$MV_PGBIN/pg_ctl" -D "$data" -l "$log" -w -t 60 start \
    -o "-p $port -k $sock -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" >/dev/null
}

mv_pg_reload() {
  mv_as_owner "$MV_PGBIN/pg_ctl" -D "$1" reload >/dev/null
}

mv_pg_stop() {
  local data=$1
  [ -f "$data/postmaster.pid" ] || return 0
  mv_as_owner "$MV_PGBIN/pg_ctl" -D "$data" -m fast -w stop >/dev/null 2>&1 || true
}

# mv_psql SOCKDIR PORT DB [psql args...]: as the owner of the company's objects (the loader's role),
# through the private socket; mv_psql_admin as the server's superuser.
mv_psql() {
  local host=$1 port=$2 db=$3; shift 3
  PGOPTIONS="-c role=$(mv_owner) -c check_function_bodies=off -c client_min_messages=warning" \
    psql -X -q -h "$host" -p "$port" -U "$(mv_admin)" -d "$db" -v ON_ERROR_STOP=1 "$@"
}
mv_psql_admin() {
  local host=$1 port=$2 db=$3; shift 3
  PGOPTIONS="-c client_min_messages=warning" psql -X -q -h "$host" -p "$port" -U "$(mv_admin)" -d "$db" -v ON_ERROR_STOP=1 "$@"
}

# mv_ensure_roles SOCKDIR PORT: the owner (no login) and the workstations' login (no rights of its own).
mv_ensure_roles() {
  mv_psql_admin "$1" "$2" postgres -v owner="$(mv_owner)" -v login="$(mv_login)" <<'SQL'
SELECT format('CREATE ROLE %I NOLOGIN', :'owner') WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = :'owner') \gexec
SELECT format('CREATE ROLE %I LOGIN', :'login') WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = :'login') \gexec
SELECT format('ALTER ROLE %I NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE', :'owner') \gexec
SELECT format('ALTER ROLE %I LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOINHERIT NOREPLICATION NOBYPASSRLS', :'login') \gexec
SQL
}

# mv_set_login_password SOCKDIR PORT < password: the login's password, sent as a SCRAM verifier so the
# clear text is on no command line and in no server log.
mv_set_login_password() {
  mv_set_role_password "$1" "$2" "$(mv_login)"
}

# mv_set_role_password SOCKDIR PORT ROLE < password: any role's password, the same way.
mv_set_role_password() {
  {
    python3 -c '
import base64, hashlib, hmac, os, sys
pw = sys.stdin.readline().rstrip("\n").encode()
salt, it = os.urandom(16), 4096
salted = hashlib.pbkdf2_hmac("sha256", pw, salt, it)
client = hmac.new(salted, b"Client Key", "sha256").digest()
server = hmac.new(salted, b"Server Key", "sha256").digest()
b = lambda x: base64.b64encode(x).decode()
print("\\set verifier SCRAM-SHA-256$%d:%s$%s:%s" % (it, b(salt), b(hashlib.sha256(client).digest()), b(server)))'
    echo "SELECT format('ALTER ROLE %I PASSWORD %L', :'login', :'verifier') \gexec"
  } | mv_psql_admin "$1" "$2" postgres -v login="$3"
}

# mv_create_database SOCKDIR PORT DB: an empty company database, owned by the owner role.
mv_create_database() {
  mv_psql_admin "$1" "$2" postgres -v db="$3" -v owner="$(mv_owner)" <<'SQL'
SELECT format('CREATE DATABASE %I OWNER %I', :'db', :'owner') WHERE NOT EXISTS (SELECT FROM pg_database WHERE datname = :'db') \gexec
SQL
}

# mv_load_database SOCKDIR PORT DB ROOT [EXTRA_DATA_DIR...]
# Schema files once each in order; then the code (database/functions, database/procedures) and the
# login's rights (database/privileges.sql) in one transaction; then each data folder's files once each,
# all as the owner role.
mv_load_database() {
  local host=$1 port=$2 db=$3 root=$4; shift 4
  # A database first loaded when the login owned everything passes to the owner.
  mv_psql_admin "$host" "$port" "$db" -v db="$db" -v owner="$(mv_owner)" -v login="$(mv_login)" <<'SQL' || return 1
SELECT format('ALTER DATABASE %I OWNER TO %I', :'db', :'owner') \gexec
SELECT format('REASSIGN OWNED BY %I TO %I', :'login', :'owner') \gexec
SQL
  mv_psql_admin "$host" "$port" "$db" -v db="$db" -v owner="$(mv_owner)" -v login="$(mv_login)" \
    -f "$(dirname "${BASH_SOURCE[0]}")/admin-before.sql" || return 1
  mv_psql "$host" "$port" "$db" -c "CREATE TABLE IF NOT EXISTS public.schema_migrations (
      name text PRIMARY KEY, applied_at timestamptz NOT NULL DEFAULT now())" || return 1
  local applied f name datos=0
  applied=$(mv_psql "$host" "$port" "$db" -At -c "SELECT name FROM public.schema_migrations") || return 1
  for f in $(ls "$root"/database/schema/*.sql 2>/dev/null | sort); do
    name="schema/$(basename "$f")"
    grep -qxF "$name" <<<"$applied" && continue
    mv_psql "$host" "$port" "$db" -1 -f "$f" \
      -c "INSERT INTO public.schema_migrations(name) VALUES ('$name')" || { echo "failed: $f" >&2; return 1; }
  done
  mv_autonomia "$host" "$port" "$db" || return 1
  mv_load_code "$host" "$port" "$db" "$root" || return 1
  local dir
  for dir in "$@"; do
    for f in $(ls "$dir"/*.sql 2>/dev/null | sort); do
      name="data/$(basename "$dir")/$(basename "$f")"
      grep -qxF "$name" <<<"$applied" && continue
      mv_psql "$host" "$port" "$db" -1 -f "$f" \
        -c "INSERT INTO public.schema_migrations(name) VALUES ('$name')" || { echo "failed: $f" >&2; return 1; }
      datos=1
    done
  done
  # Rights again for whatever new data made; a second transaction leaves no gap, the code kept its rights.
  if [ "$datos" = 1 ]; then
    mv_psql "$host" "$port" "$db" -1 -v login="$(mv_login)" -f "$root/database/privileges.sql" \
      || { echo "failed: database/privileges.sql" >&2; return 1; }
  fi
}

# mv_autonomia SOCKDIR PORT DB: the role the database's own writes that outlive the caller's
# transaction log in as (dblink back to this database, schema/600): one per database, named after it,
# with a new password at every load, kept in the table autonomia that only the owner reads. It may only
# call the autonomo_* functions (database/privileges.sql).
mv_autonomia() {
  local host=$1 port=$2 db=$3 role password
  role=$(printf '%s_a_%s' "$(mv_owner)" "$db" | tr -c 'a-z0-9_' '_' | cut -c1-63)
  mv_psql_admin "$host" "$port" postgres -v role="$role" <<'SQL' || return 1
SELECT format('CREATE ROLE %I LOGIN', :'role') WHERE NOT EXISTS (SELECT FROM pg_roles WHERE rolname = :'role') \gexec
SELECT format('ALTER ROLE %I LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOINHERIT NOREPLICATION NOBYPASSRLS CONNECTION LIMIT 50', :'role') \gexec
SELECT format('ALTER ROLE %I RESET ALL', :'role') \gexec
SQL
  password=$(mv_new_password)
  echo "$password" | mv_set_role_password "$host" "$port" "$role" || return 1
  printf "\\set clave '%s'\n%s\n" "$password" \
    "INSERT INTO autonomia (rol, clave) VALUES (:'rol', :'clave') ON CONFLICT (uno) DO UPDATE SET rol = EXCLUDED.rol, clave = EXCLUDED.clave;" \
    | mv_psql "$host" "$port" "$db" -v rol="$role" -f - || return 1
}

# mv_load_code SOCKDIR PORT DB ROOT: every helper, trigger and view (database/functions, in name order),
# every procedure (database/procedures) and the login's rights, in one transaction. Workstations
# working meanwhile see the old code with its rights until the commit and the new code with its
# rights after it, never a procedure without its right (it would run as the login and be refused
# the helpers). scripts/lib/code-before.sql drops the old code first, code-after.sql removes what no
# file made again.
mv_load_code() {
  local host=$1 port=$2 db=$3 root=$4 lib=$4/scripts/lib
  {
    printf '\\i %s\n' "'$lib/code-before.sql'"
    find "$root/database/functions" -name '*.sql' 2>/dev/null | LC_ALL=C sort | while read -r f; do
      printf '\\i %s\n' "'$f'"
    done
    find "$root/database/procedures" -name '*.sql' 2>/dev/null | LC_ALL=C sort | while read -r f; do
      printf '\\i %s\n' "'$f'"
    done
    printf '\\i %s\n' "'$lib/code-after.sql'"
    printf '\\i %s\n' "'$root/database/privileges.sql'"
  } | mv_psql "$host" "$port" "$db" -1 -v login="$(mv_login)" -f - >/dev/null || { echo "failed: functions and procedures" >&2; return 1; }
}
