-- The print record of a note for the single-value layouts: its lines as one description and one amount,
-- the invoice it refers to, and its state (cancelled 'A').
CREATE OR REPLACE FUNCTION xopgetfacturas2020_11(p_idncr integer)
RETURNS TABLE ("eDocumento" text, "RazonSocial" text, "NombreComercial" text, "Direccion" text, "corpNIT" text, "eSerie" text,
               "eNumero" text, "Referencia" text, "Cae" text, "tNombre" text, "tNit" text, "tDireccion" text, "tTelefono" text,
               "IdCliente" text, "tFecha" timestamp, "Descripcion" text, "Total" numeric, "Signo" text, "FelSerie" text,
               "FelNumero" text, "FechaFactura" timestamp, "CaeFactura" text, "IdUsuario" text, "fCertificacion" timestamp,
               "Estado" text, "SerieFactura" text)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT edocumento, razonsocial, nombrecomercial, direccion, corpnit, eserie, enumero, referencia, cae, tnombre, tnit,
           tdireccion, ttelefono, idcliente, tfecha, descripcion, total, signo, felserie, felnumero, fechafactura, caefactura,
           idusuario, fcertificacion, estado, seriefactura
    FROM nota_impresion(p_idncr)
$$;
