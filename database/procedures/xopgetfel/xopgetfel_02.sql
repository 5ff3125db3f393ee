-- Certification state of an invoice ("FAC") or a special invoice ("FESP"): Existe 0 not certified,
-- 1 certified, 2 voided; idFel its identifier at the certifier. p_reservar 1 claims the document for
-- this session unless it is certified or voided, 2 claims it always (a forced certification), 0 only
-- reads (a preview); a claim held by another session answers its refusal in Error, and so does a claim
-- asked by a user who may not certify the document (edoc_derecho).
CREATE OR REPLACE FUNCTION xopgetfel_02(p_serie text, p_numero integer, p_reservar integer DEFAULT 0, p_tipodoc text DEFAULT 'FAC')
RETURNS TABLE ("Existe" integer, "idFel" text, "Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario();
    f record;
BEGIN
    IF p_tipodoc = 'FESP' THEN
        SELECT e.estadofel, e.idfel INTO f FROM facturas_especiales e WHERE e.serie = p_serie AND e.numero = p_numero FOR UPDATE;
        IF NOT FOUND THEN
            RETURN QUERY SELECT 0, ''::text, ('La factura especial ' || p_serie || '-' || p_numero || ' no existe')::text;
            RETURN;
        END IF;
    ELSE
        SELECT e.estadofel, e.idfel INTO f FROM facturas_enc e WHERE e.serie = p_serie AND e.numero = p_numero FOR UPDATE;
        IF NOT FOUND THEN
            RETURN QUERY SELECT 0, ''::text, ('La factura ' || p_serie || '-' || p_numero || ' no existe')::text;
            RETURN;
        END IF;
    END IF;
    IF p_reservar = 2 OR (p_reservar = 1 AND f.estadofel NOT IN (1, 2)) THEN
        RETURN QUERY SELECT f.estadofel::integer, f.idfel,
                            coalesce(nullif(edoc_derecho(v_usuario, 'factura', p_serie), ''), fel_reservar(fel_tipo(p_tipodoc), p_serie, p_numero));
        RETURN;
    END IF;
    RETURN QUERY SELECT f.estadofel::integer, f.idfel, ''::text;
END $$;
