-- The DTE header of a delivery note: the same columns and rows as an invoice's.
CREATE OR REPLACE FUNCTION xopgetfesalvador_19(p_serie text, p_numero integer, p_tipodte text)
RETURNS TABLE ("Dias" integer, "Percepcion" numeric, "ivaRete1" numeric, "FESVTipoDTE" text, "Control" text, "IdDocumento" text,
               "Fecha" timestamp, "nit" text, "nrc" text, "RazonSocial" text, "codActividad" text, "descActividad" text,
               "FESVTipoEstablecimiento" text, "Region1Code" text, "LocalityCode" text, "DireccionRS" text, "telefono" text,
               "correo" text, "reNombre" text, "reTelefono" text, "reMail" text, "FEIDTipoDocumento" text,
               "FENumeroDocumento" text, "reDepartamento" text, "reMunicipio" text, "reDireccion" text, "reNit" text,
               "reNrc" text, "reIdActividad" text, "reActividad" text, "expPais" text, "expPaisNombre" text, "expPersona" integer)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    -- An invoice's header read by its DTE kind; xopGetFESalvador '6' checks the session.
    RETURN QUERY SELECT * FROM xopgetfesalvador_6(p_serie, p_numero, p_tipodte);
END $$;
