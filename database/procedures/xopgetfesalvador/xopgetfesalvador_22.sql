-- The invalidation event data of a sales document by its series and number.
CREATE OR REPLACE FUNCTION xopgetfesalvador_22(p_serie text, p_numero integer, p_idusuario text)
RETURNS TABLE ("IdAnulacion" text, "FechaAnulacion" timestamp, "emNit" text, "emNombre" text, "FESVTipoEstablecimiento" text,
               "emNombreEstablecimiento" text, "emTelefono" text, "emCorreo" text, "FESVTipoDTE" text, "IdDocumento" text,
               "Recibido" text, "Control" text, "Fecha" timestamp, "IVA" numeric, "reTipoDocumento" text,
               "reNumeroDocumento" text, "reNombre" text, "reTelefono" text, "reCorreo" text, "usNombre" text, "usTipo" text,
               "usNumero" text)
LANGUAGE sql AS $$
    SELECT sesion_usuario(p_idusuario);
    SELECT * FROM fesv_evento(fesv_tipo(p_serie, p_numero, ''), p_serie, p_numero, sesion_usuario(p_idusuario))
$$;
