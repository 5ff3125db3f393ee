-- The invalidation event data of a purchase document by its type and id.
CREATE OR REPLACE FUNCTION xopgetfesalvador_32(p_tipodte text, p_numero integer, p_idusuario text)
RETURNS TABLE ("IdAnulacion" text, "FechaAnulacion" timestamp, "emNit" text, "emNombre" text, "FESVTipoEstablecimiento" text,
               "emNombreEstablecimiento" text, "emTelefono" text, "emCorreo" text, "FESVTipoDTE" text, "IdDocumento" text,
               "Recibido" text, "Control" text, "Fecha" timestamp, "IVA" numeric, "reTipoDocumento" text,
               "reNumeroDocumento" text, "reNombre" text, "reTelefono" text, "reCorreo" text, "usNombre" text, "usTipo" text,
               "usNumero" text)
LANGUAGE sql AS $$
    SELECT sesion_usuario(p_idusuario);
    SELECT * FROM fesv_evento(p_tipodte, '', p_numero, sesion_usuario(p_idusuario))
$$;
