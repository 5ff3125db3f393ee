-- The invoice a note is made against, or in Error why it cannot take one.
CREATE OR REPLACE FUNCTION xopgetfacturas_19(p_serie text, p_numero integer)
RETURNS TABLE ("tNombre" text, "Fecha" timestamp, "IdMoneda" text, "Moneda" text, "Total" numeric, "Error" text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_motivo text;
BEGIN
    PERFORM sesion_usuario();
    v_motivo := nota_motivo_factura(p_serie, p_numero);
    IF v_motivo <> '' THEN
        RETURN QUERY SELECT NULL::text, NULL::timestamp, NULL::text, NULL::text, NULL::numeric, v_motivo;
        RETURN;
    END IF;
    RETURN QUERY
    SELECT f.tnombre, f.fecha, f.idmoneda, m.descripcion, f.total, ''::text
    FROM facturas_enc f JOIN monedas m ON m.idmoneda = f.idmoneda
    WHERE f.serie = p_serie AND f.numero = p_numero;
END $$;
