-- The header of format 150: the authorization, the dates, the total with its currency's name and the user.
CREATE OR REPLACE FUNCTION xopgetfacturas2020_08(p_serie text, p_numero integer)
RETURNS TABLE ("Cae" text, "Signo" text, "Descripcion" text, "Fecha" timestamp, "FVencimiento" date, "FCertificacion" timestamp,
               "Total" numeric, "Usuario" text, "tNit" text)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT cae, signo, moneda, tfecha, tvence, fcertificacion, total, usuario, tnit
    FROM factura_fel_impresion(p_serie, p_numero)
$$;
