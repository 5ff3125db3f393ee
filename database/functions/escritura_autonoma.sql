-- Runs p_llamada (a call of one autonomo_* function, its arguments already quoted) on a connection of its
-- own back to this database, as the role of schema/600: what it writes is committed there and then, and
-- stays whatever the caller's transaction does afterwards (a ROLLBACK, a failing statement after it).
-- Answers the function's text. Without that role or its connection (a server set up by hand), the call
-- runs here, in the caller's transaction: the writes still happen, only a rollback can undo them.
-- An error of the call itself (a lock it waited for too long) reaches the caller as it came.
CREATE OR REPLACE FUNCTION escritura_autonoma(p_llamada text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
    a autonomia;
    v_respuesta text;
BEGIN
    SELECT * INTO a FROM autonomia;
    IF FOUND THEN
        BEGIN
            SELECT r.v INTO v_respuesta
              FROM autonoma.dblink(format('host=%s port=%s dbname=%s user=%s password=%s connect_timeout=5 application_name=moravel-autonoma',
                                          valor_conexion(a.host), current_setting('port'), valor_conexion(current_database()),
                                          valor_conexion(a.rol), valor_conexion(a.clave)),
                                   'SELECT ' || p_llamada || '::text') AS r(v text);
            RETURN v_respuesta;
        EXCEPTION WHEN sqlclient_unable_to_establish_sqlconnection OR invalid_authorization_specification
                       OR invalid_password OR prohibited_sql_statement_attempted OR insufficient_privilege OR undefined_function THEN
            RAISE WARNING 'escritura_autonoma: %, written in the caller''s transaction', SQLERRM;
        END;
    END IF;
    EXECUTE 'SELECT ' || p_llamada || '::text' INTO v_respuesta;
    RETURN v_respuesta;
END $$;
