-- The print record of a note for the layouts with lines (their lines come from '04').
CREATE OR REPLACE FUNCTION xopgetfacturas2020_03(p_idncr integer)
RETURNS TABLE ("eDocumento" text, "RazonSocial" text, "NombreComercial" text, "Direccion" text, "eSerie" text, "eNumero" text,
               "Referencia" text, "Cae" text, "tNombre" text, "tNit" text, "tDireccion" text, "tTelefono" text, "tFecha" timestamp,
               "Total" numeric, "IdUsuario" text, "fCertificacion" timestamp, "SerieFactura" text)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT edocumento, razonsocial, nombrecomercial, direccion, eserie, enumero, referencia, cae, tnombre, tnit, tdireccion,
           ttelefono, tfecha, total, idusuario, fcertificacion, seriefactura
    FROM nota_impresion(p_idncr)
$$;
