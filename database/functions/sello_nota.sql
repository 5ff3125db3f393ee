CREATE OR REPLACE FUNCTION sello_nota() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_resto ventasnotacredito;
BEGIN
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION 'LA NOTA %-% ESTA CERTIFICADA Y NO SE PUEDE ELIMINAR', OLD.cxc_transaccion, OLD.numero;
    END IF;
    v_resto := NEW;
    v_resto.estado := OLD.estado;
    v_resto.estadofel := OLD.estadofel;
    IF v_resto IS DISTINCT FROM OLD
       OR (NEW.estadofel <> OLD.estadofel AND NEW.estadofel <> 2)
       OR (OLD.estado = 'A' AND NEW.estado <> 'A')
       OR (NEW.estado = 'A' AND OLD.estado <> 'A' AND NEW.estadofel <> 2) THEN
        RAISE EXCEPTION 'LA NOTA %-% ESTA CERTIFICADA Y NO SE PUEDE MODIFICAR', OLD.cxc_transaccion, OLD.numero;
    END IF;
    RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER ventasnotacredito_sello BEFORE UPDATE OR DELETE ON ventasnotacredito
    FOR EACH ROW WHEN (OLD.estadofel <> 0 OR OLD.cae IS NOT NULL) EXECUTE FUNCTION sello_nota();
