-- Lines of a sealed invoice: checked once per statement over the rows it touched.
CREATE OR REPLACE FUNCTION sello_factura_lineas() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_serie text;
    v_numero integer;
BEGIN
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        SELECT f.serie, f.numero INTO v_serie, v_numero FROM lineas_nuevas l
          JOIN facturas_enc f ON f.serie = l.serie AND f.numero = l.numero
         WHERE f.estadofel <> 0 OR f.cae IS NOT NULL LIMIT 1;
    END IF;
    IF v_serie IS NULL AND TG_OP IN ('UPDATE', 'DELETE') THEN
        SELECT f.serie, f.numero INTO v_serie, v_numero FROM lineas_viejas l
          JOIN facturas_enc f ON f.serie = l.serie AND f.numero = l.numero
         WHERE f.estadofel <> 0 OR f.cae IS NOT NULL LIMIT 1;
    END IF;
    IF v_serie IS NOT NULL THEN
        RAISE EXCEPTION 'LA FACTURA %-% ESTA CERTIFICADA Y SUS LINEAS NO SE PUEDEN MODIFICAR', v_serie, v_numero;
    END IF;
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER facturas_det_sello_i AFTER INSERT ON facturas_det REFERENCING NEW TABLE AS lineas_nuevas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_factura_lineas();

CREATE OR REPLACE TRIGGER facturas_det_sello_u AFTER UPDATE ON facturas_det REFERENCING OLD TABLE AS lineas_viejas NEW TABLE AS lineas_nuevas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_factura_lineas();

CREATE OR REPLACE TRIGGER facturas_det_sello_d AFTER DELETE ON facturas_det REFERENCING OLD TABLE AS lineas_viejas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_factura_lineas();
