CREATE OR REPLACE FUNCTION sello_vaciar_especiales() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM facturas_especiales WHERE estadofel <> 0 OR cae IS NOT NULL) THEN
        RAISE EXCEPTION 'HAY DOCUMENTOS CERTIFICADOS: LA TABLA % NO SE PUEDE VACIAR', TG_TABLE_NAME;
    END IF;
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER facturas_especiales_sello_t BEFORE TRUNCATE ON facturas_especiales
    FOR EACH STATEMENT EXECUTE FUNCTION sello_vaciar_especiales();

CREATE OR REPLACE TRIGGER facturas_especiales_det_sello_t BEFORE TRUNCATE ON facturas_especiales_det
    FOR EACH STATEMENT EXECUTE FUNCTION sello_vaciar_especiales();
