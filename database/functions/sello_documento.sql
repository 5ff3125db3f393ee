-- Sealed documents. An invoice, a special invoice or a note is sealed once certified (estadofel set or
-- its authorization, cae, stored): its amounts, lines, customer, dates and numbers never change again,
-- it is never deleted, and a table that holds sealed documents is never emptied. What may still change:
-- the columns its trigger names free (its balance and mailing, for an invoice), its voiding at the
-- certifier (estadofel 2), and then its cancellation (estado 'A'), which only the cancellation
-- procedures make after voiding it at the certifier.
--
-- One function guards every document; each trigger says what it guards:
--   0  the document's table (facturas_enc)
--   1  its name in the refusal (LA FACTURA)
--   2  the columns that name it in the refusal (serie,numero)
--   3  on the document's table, the columns that may still change; on its lines' table, the columns
--      that join a line to its document (serie,numero or idncr)
--   4  on the document's table, optionally, a table whose row for the document (by the columns of 2)
--      lets it be cancelled without voiding it first (a re-invoicing: its credit note, certified
--      after the change, takes the invoice back at the certifier)
-- An emptying's trigger names only the tables whose sealed documents forbid it.
-- Lines are checked over a statement's transition tables (lineas_nuevas, lineas_viejas), or over the
-- row for a row trigger.
CREATE OR REPLACE FUNCTION sello_documento() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_documento text := TG_ARGV[0];
    v_clave text[] := string_to_array(TG_ARGV[2], ',');
    v_libres text[];
    v_hay boolean;
    v_llave text[];
    v_lineas text;
    v_sql text;
BEGIN
    IF TG_OP = 'TRUNCATE' THEN
        FOREACH v_documento IN ARRAY TG_ARGV LOOP
            EXECUTE format('SELECT EXISTS (SELECT 1 FROM %I WHERE estadofel <> 0 OR cae IS NOT NULL)', v_documento) INTO v_hay;
            IF v_hay THEN
                RAISE EXCEPTION 'HAY DOCUMENTOS CERTIFICADOS: LA TABLA % NO SE PUEDE VACIAR', TG_TABLE_NAME;
            END IF;
        END LOOP;
        RETURN NULL;
    END IF;

    IF TG_TABLE_NAME = v_documento THEN
        SELECT array_agg(to_jsonb(OLD) ->> c ORDER BY o) INTO v_llave FROM unnest(v_clave) WITH ORDINALITY k(c, o);
        IF TG_OP = 'DELETE' THEN
            RAISE EXCEPTION '% % ESTA CERTIFICADA Y NO SE PUEDE ELIMINAR', TG_ARGV[1], array_to_string(v_llave, '-', '<NULL>');
        END IF;
        v_libres := string_to_array(TG_ARGV[3], ',');
        IF (to_jsonb(NEW) - v_libres) IS DISTINCT FROM (to_jsonb(OLD) - v_libres)
           OR (NEW.estadofel <> OLD.estadofel AND NEW.estadofel <> 2)
           OR (OLD.estado = 'A' AND NEW.estado <> 'A') THEN
            v_hay := true;
        ELSIF NEW.estado = 'A' AND OLD.estado <> 'A' AND NEW.estadofel <> 2 THEN
            v_hay := true;
            IF TG_NARGS > 4 THEN
                EXECUTE format('SELECT NOT EXISTS (SELECT 1 FROM %I r WHERE %s)', TG_ARGV[4],
                               (SELECT string_agg(format('r.%1$I = ($1).%1$I', c), ' AND ') FROM unnest(v_clave) c))
                   INTO v_hay USING OLD;
            END IF;
        END IF;
        IF v_hay THEN
            RAISE EXCEPTION '% % ESTA CERTIFICADA Y NO SE PUEDE MODIFICAR', TG_ARGV[1], array_to_string(v_llave, '-', '<NULL>');
        END IF;
        RETURN NEW;
    END IF;

    -- The lines: the first sealed document the new lines name, else the first the old lines named.
    v_sql := format('SELECT ARRAY[%s] FROM %%s l JOIN %I d ON %s WHERE d.estadofel <> 0 OR d.cae IS NOT NULL LIMIT 1',
                    (SELECT string_agg(format('d.%I::text', c), ', ') FROM unnest(v_clave) c), v_documento,
                    (SELECT string_agg(format('d.%1$I = l.%1$I', c), ' AND ') FROM unnest(string_to_array(TG_ARGV[3], ',')) c));
    FOREACH v_lineas IN ARRAY ARRAY['lineas_nuevas', 'lineas_viejas'] LOOP
        CONTINUE WHEN v_llave IS NOT NULL
                   OR (v_lineas = 'lineas_nuevas' AND TG_OP = 'DELETE') OR (v_lineas = 'lineas_viejas' AND TG_OP = 'INSERT');
        IF TG_LEVEL = 'ROW' AND v_lineas = 'lineas_nuevas' THEN
            EXECUTE format(v_sql, '(SELECT ($1).*)') INTO v_llave USING NEW;
        ELSIF TG_LEVEL = 'ROW' THEN
            EXECUTE format(v_sql, '(SELECT ($1).*)') INTO v_llave USING OLD;
        ELSE
            EXECUTE format(v_sql, v_lineas) INTO v_llave;
        END IF;
    END LOOP;
    IF v_llave IS NOT NULL THEN
        RAISE EXCEPTION '% % ESTA CERTIFICADA Y SUS LINEAS NO SE PUEDEN MODIFICAR', TG_ARGV[1], array_to_string(v_llave, '-', '<NULL>');
    END IF;
    RETURN NULL;
END $$;
SELECT pg_temp.disparador('facturas_enc_sello', $$BEFORE UPDATE OR DELETE ON facturas_enc
    FOR EACH ROW WHEN (OLD.estadofel <> 0 OR OLD.cae IS NOT NULL)
    EXECUTE FUNCTION sello_documento('facturas_enc', 'LA FACTURA', 'serie,numero',
                                     'estado,fechaanulacion,idusuarioanula,motivoanulacion,estadofel,saldo,enviada', 'refacturaciones')$$);
SELECT pg_temp.disparador('facturas_det_sello_i', $$AFTER INSERT ON facturas_det REFERENCING NEW TABLE AS lineas_nuevas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_documento('facturas_enc', 'LA FACTURA', 'serie,numero', 'serie,numero')$$);
SELECT pg_temp.disparador('facturas_det_sello_u', $$AFTER UPDATE ON facturas_det REFERENCING OLD TABLE AS lineas_viejas NEW TABLE AS lineas_nuevas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_documento('facturas_enc', 'LA FACTURA', 'serie,numero', 'serie,numero')$$);
SELECT pg_temp.disparador('facturas_det_sello_d', $$AFTER DELETE ON facturas_det REFERENCING OLD TABLE AS lineas_viejas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_documento('facturas_enc', 'LA FACTURA', 'serie,numero', 'serie,numero')$$);

SELECT pg_temp.disparador('ventasnotacredito_sello', $$BEFORE UPDATE OR DELETE ON ventasnotacredito
    FOR EACH ROW WHEN (OLD.estadofel <> 0 OR OLD.cae IS NOT NULL)
    EXECUTE FUNCTION sello_documento('ventasnotacredito', 'LA NOTA', 'cxc_transaccion,numero', 'estado,estadofel')$$);
SELECT pg_temp.disparador('ventasnotacreditodet1_sello_i', $$AFTER INSERT ON ventasnotacreditodet1 REFERENCING NEW TABLE AS lineas_nuevas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_documento('ventasnotacredito', 'LA NOTA', 'cxc_transaccion,numero', 'idncr')$$);
SELECT pg_temp.disparador('ventasnotacreditodet1_sello_u', $$AFTER UPDATE ON ventasnotacreditodet1
    REFERENCING OLD TABLE AS lineas_viejas NEW TABLE AS lineas_nuevas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_documento('ventasnotacredito', 'LA NOTA', 'cxc_transaccion,numero', 'idncr')$$);
SELECT pg_temp.disparador('ventasnotacreditodet1_sello_d', $$AFTER DELETE ON ventasnotacreditodet1 REFERENCING OLD TABLE AS lineas_viejas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_documento('ventasnotacredito', 'LA NOTA', 'cxc_transaccion,numero', 'idncr')$$);

SELECT pg_temp.disparador('facturas_especiales_sello', $$BEFORE UPDATE OR DELETE ON facturas_especiales
    FOR EACH ROW WHEN (OLD.estadofel <> 0 OR OLD.cae IS NOT NULL)
    EXECUTE FUNCTION sello_documento('facturas_especiales', 'LA FACTURA ESPECIAL', 'serie,numero', 'estado,estadofel')$$);
SELECT pg_temp.disparador('facturas_especiales_det_sello', $$AFTER INSERT OR UPDATE OR DELETE ON facturas_especiales_det
    FOR EACH ROW EXECUTE FUNCTION sello_documento('facturas_especiales', 'LA FACTURA ESPECIAL', 'serie,numero', 'serie,numero')$$);

SELECT pg_temp.disparador('facturas_enc_sello_t', $$BEFORE TRUNCATE ON facturas_enc
    FOR EACH STATEMENT EXECUTE FUNCTION sello_documento('facturas_enc', 'ventasnotacredito')$$);
SELECT pg_temp.disparador('facturas_det_sello_t', $$BEFORE TRUNCATE ON facturas_det
    FOR EACH STATEMENT EXECUTE FUNCTION sello_documento('facturas_enc', 'ventasnotacredito')$$);
SELECT pg_temp.disparador('ventasnotacredito_sello_t', $$BEFORE TRUNCATE ON ventasnotacredito
    FOR EACH STATEMENT EXECUTE FUNCTION sello_documento('facturas_enc', 'ventasnotacredito')$$);
SELECT pg_temp.disparador('ventasnotacreditodet1_sello_t', $$BEFORE TRUNCATE ON ventasnotacreditodet1
    FOR EACH STATEMENT EXECUTE FUNCTION sello_documento('facturas_enc', 'ventasnotacredito')$$);
SELECT pg_temp.disparador('facturas_especiales_sello_t', $$BEFORE TRUNCATE ON facturas_especiales
    FOR EACH STATEMENT EXECUTE FUNCTION sello_documento('facturas_especiales')$$);
SELECT pg_temp.disparador('facturas_especiales_det_sello_t', $$BEFORE TRUNCATE ON facturas_especiales_det
    FOR EACH STATEMENT EXECUTE FUNCTION sello_documento('facturas_especiales')$$);
