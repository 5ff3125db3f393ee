-- Emptying a table that holds sealed documents is deleting them.
CREATE OR REPLACE FUNCTION sello_vaciar() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM facturas_enc WHERE estadofel <> 0 OR cae IS NOT NULL)
       OR EXISTS (SELECT 1 FROM ventasnotacredito WHERE estadofel <> 0 OR cae IS NOT NULL) THEN
        RAISE EXCEPTION 'HAY DOCUMENTOS CERTIFICADOS: LA TABLA % NO SE PUEDE VACIAR', TG_TABLE_NAME;
    END IF;
    RETURN NULL;
END $$;

CREATE OR REPLACE TRIGGER facturas_enc_sello_t BEFORE TRUNCATE ON facturas_enc FOR EACH STATEMENT EXECUTE FUNCTION sello_vaciar();

CREATE OR REPLACE TRIGGER facturas_det_sello_t BEFORE TRUNCATE ON facturas_det FOR EACH STATEMENT EXECUTE FUNCTION sello_vaciar();

CREATE OR REPLACE TRIGGER ventasnotacredito_sello_t BEFORE TRUNCATE ON ventasnotacredito FOR EACH STATEMENT EXECUTE FUNCTION sello_vaciar();

CREATE OR REPLACE TRIGGER ventasnotacreditodet1_sello_t BEFORE TRUNCATE ON ventasnotacreditodet1 FOR EACH STATEMENT EXECUTE FUNCTION sello_vaciar();
