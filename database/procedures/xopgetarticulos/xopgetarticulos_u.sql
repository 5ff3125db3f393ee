-- The cost of the presentation of a price line, without tax, in the local currency, for the manual
-- cost change; only to a user who may see costs (COS).
CREATE OR REPLACE FUNCTION xopgetarticulos_u(p_idtabla integer)
RETURNS TABLE ("MONEDA" text, "IDPRESENTACION" integer, "COSTO" numeric) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT permiso_usuario(v_usuario, 'COS') THEN
        RAISE EXCEPTION '%', texto_sin_permiso('COS');
    END IF;
    RETURN QUERY
    SELECT (SELECT m.idmoneda FROM monedas m WHERE m.local ORDER BY m.idmoneda LIMIT 1), p.idpresentacion, p.costo
      FROM listas_precios_det d JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
     WHERE d.idtabla = p_idtabla;
END $$;
