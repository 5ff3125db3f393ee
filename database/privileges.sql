-- What the workstations' login may do, set again at the end of every load (psql variable `login`).
-- It calls the xop* (and Vexa*) procedures, which run as their owner with a fixed search path; it reads the few
-- tables the program reads with plain statements; nothing else. Every other right is taken back, so a
-- grant made by hand does not survive the next load.
SET moravel.login = :'login';

-- The procedures (and the writes that outlive their caller, autonomo_*, which only the role of
-- schema/600 may call) run in the company's time zone, sysdata.zonahoraria, whatever the caller set:
-- every date they store and every session they measure is the server's, not the workstation's.
DO $$
DECLARE
    v_login text := current_setting('moravel.login');
    v_autonomo text := (SELECT a.rol FROM autonomia a WHERE EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = a.rol));
    v_zona text := coalesce((SELECT s.zonahoraria FROM sysdata s JOIN pg_timezone_names z ON z.name = s.zonahoraria LIMIT 1),
                            current_setting('TimeZone'));
    r record;
BEGIN
    EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA public, sistema_xop, imagenes FROM PUBLIC, %I', v_login);
    EXECUTE format('REVOKE ALL ON ALL SEQUENCES IN SCHEMA public, sistema_xop, imagenes FROM PUBLIC, %I', v_login);
    EXECUTE format('REVOKE ALL ON SCHEMA public, sistema_xop, imagenes FROM PUBLIC, %I', v_login);
    EXECUTE format('GRANT USAGE ON SCHEMA public, sistema_xop, imagenes TO %I', v_login);
    IF v_autonomo IS NOT NULL THEN
        EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA public, sistema_xop, imagenes FROM %I', v_autonomo);
        EXECUTE format('GRANT USAGE ON SCHEMA public TO %I', v_autonomo);
    END IF;
    -- Functions created by the owner: only the procedures are callable, and they act as the owner.
    FOR r IN SELECT p.oid::regprocedure AS sig, (p.proname LIKE 'xop%' OR p.proname LIKE 'vexa%') AND p.prokind = 'f' AS procedimiento,
                    p.proname LIKE 'autonomo\_%' AND p.prokind = 'f' AS autonomo
               FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
              WHERE n.nspname IN ('public', 'sistema_xop', 'imagenes') AND p.proowner = current_user::regrole
    LOOP
        EXECUTE format('REVOKE ALL ON ROUTINE %s FROM PUBLIC, %I', r.sig, v_login);
        IF r.procedimiento OR r.autonomo THEN
            EXECUTE format('ALTER FUNCTION %s SECURITY DEFINER SET search_path = public, sistema_xop, imagenes, pg_temp', r.sig);
            EXECUTE format('ALTER FUNCTION %s SET TimeZone = %L', r.sig, v_zona);
        END IF;
        IF r.procedimiento THEN
            EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO %I', r.sig, v_login);
        ELSIF r.autonomo AND v_autonomo IS NOT NULL THEN
            EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO %I', r.sig, v_autonomo);
        END IF;
    END LOOP;
END $$;

-- Read with plain statements by the program (session load, version check, receivables pickers).
GRANT SELECT ON sysdata TO :"login";
GRANT SELECT ON sistema_xop.cxc_transacciones TO :"login";
-- The countries of the address window.
GRANT SELECT ON paises TO :"login";
-- The series windows' choice lists: currencies, agencies, the installation's invoice formats, order
-- series and their formats, and which receivables transaction each invoice series holds.
GRANT SELECT ON monedas, ventasagencias, formatosfacturas, series_pedidos, series_pedidosformatos TO :"login";
GRANT SELECT (serie, cxc_transaccion) ON series_facturas TO :"login";
-- The cash boxes of the invoicing settings.
GRANT SELECT ON cajas TO :"login";

-- Commissions: the month list and the goal tables are read with plain statements.
GRANT SELECT ON meses, ventascomisionestablas TO :"login";
