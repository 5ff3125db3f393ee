-- The seal, as before, with one more way to cancel a certified invoice: a re-invoicing that replaced
-- it. Its credit note of the whole total, certified after the change, takes it back at the certifier,
-- so the invoice is not voided there first.
CREATE OR REPLACE FUNCTION sello_factura() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_resto facturas_enc;
BEGIN
    IF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION 'LA FACTURA %-% ESTA CERTIFICADA Y NO SE PUEDE ELIMINAR', OLD.serie, OLD.numero;
    END IF;
    v_resto := NEW;
    v_resto.estado := OLD.estado;
    v_resto.fechaanulacion := OLD.fechaanulacion;
    v_resto.idusuarioanula := OLD.idusuarioanula;
    v_resto.motivoanulacion := OLD.motivoanulacion;
    v_resto.estadofel := OLD.estadofel;
    v_resto.saldo := OLD.saldo;
    v_resto.enviada := OLD.enviada;
    IF v_resto IS DISTINCT FROM OLD
       OR (NEW.estadofel <> OLD.estadofel AND NEW.estadofel <> 2)
       OR (OLD.estado = 'A' AND NEW.estado <> 'A')
       OR (NEW.estado = 'A' AND OLD.estado <> 'A' AND NEW.estadofel <> 2
           AND NOT EXISTS (SELECT 1 FROM refacturaciones r WHERE r.serie = OLD.serie AND r.numero = OLD.numero)) THEN
        RAISE EXCEPTION 'LA FACTURA %-% ESTA CERTIFICADA Y NO SE PUEDE MODIFICAR', OLD.serie, OLD.numero;
    END IF;
    RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER facturas_enc_sello BEFORE UPDATE OR DELETE ON facturas_enc
    FOR EACH ROW WHEN (OLD.estadofel <> 0 OR OLD.cae IS NOT NULL) EXECUTE FUNCTION sello_factura();
