CREATE OR REPLACE FUNCTION sello_factura_especial_lineas() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_serie text;
    v_numero integer;
BEGIN
    SELECT f.serie, f.numero INTO v_serie, v_numero FROM facturas_especiales f
     WHERE (f.estadofel <> 0 OR f.cae IS NOT NULL)
       AND ((TG_OP <> 'DELETE' AND f.serie = NEW.serie AND f.numero = NEW.numero)
            OR (TG_OP <> 'INSERT' AND f.serie = OLD.serie AND f.numero = OLD.numero))
     LIMIT 1;
    IF v_serie IS NOT NULL THEN
        RAISE EXCEPTION 'LA FACTURA ESPECIAL %-% ESTA CERTIFICADA Y SUS LINEAS NO SE PUEDEN MODIFICAR', v_serie, v_numero;
    END IF;
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER facturas_especiales_det_sello AFTER INSERT OR UPDATE OR DELETE ON facturas_especiales_det
    FOR EACH ROW EXECUTE FUNCTION sello_factura_especial_lineas();
