CREATE OR REPLACE FUNCTION sello_nota_lineas() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    v_nota ventasnotacredito;
BEGIN
    IF TG_OP IN ('INSERT', 'UPDATE') THEN
        SELECT n.* INTO v_nota FROM lineas_nuevas l JOIN ventasnotacredito n ON n.idncr = l.idncr
         WHERE n.estadofel <> 0 OR n.cae IS NOT NULL LIMIT 1;
    END IF;
    IF v_nota.idncr IS NULL AND TG_OP IN ('UPDATE', 'DELETE') THEN
        SELECT n.* INTO v_nota FROM lineas_viejas l JOIN ventasnotacredito n ON n.idncr = l.idncr
         WHERE n.estadofel <> 0 OR n.cae IS NOT NULL LIMIT 1;
    END IF;
    IF v_nota.idncr IS NOT NULL THEN
        RAISE EXCEPTION 'LA NOTA %-% ESTA CERTIFICADA Y SUS LINEAS NO SE PUEDEN MODIFICAR', v_nota.cxc_transaccion, v_nota.numero;
    END IF;
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER ventasnotacreditodet1_sello_i AFTER INSERT ON ventasnotacreditodet1 REFERENCING NEW TABLE AS lineas_nuevas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_nota_lineas();

CREATE OR REPLACE TRIGGER ventasnotacreditodet1_sello_u AFTER UPDATE ON ventasnotacreditodet1
    REFERENCING OLD TABLE AS lineas_viejas NEW TABLE AS lineas_nuevas FOR EACH STATEMENT EXECUTE FUNCTION sello_nota_lineas();

CREATE OR REPLACE TRIGGER ventasnotacreditodet1_sello_d AFTER DELETE ON ventasnotacreditodet1 REFERENCING OLD TABLE AS lineas_viejas
    FOR EACH STATEMENT EXECUTE FUNCTION sello_nota_lineas();
