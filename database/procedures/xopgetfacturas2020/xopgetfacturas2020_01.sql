-- The header a company FEL invoice layout prints (formats 109 to 125).
CREATE OR REPLACE FUNCTION xopgetfacturas2020_01(p_serie text, p_numero integer)
RETURNS TABLE ("Cae" text, "RazonSocial" text, "NombreComercial" text, "Direccion" text, "corpNIT" text, "eSerie" text,
               "eNumero" text, "Referencia" text, "Signo" text, "Serie" text, "Numero" integer, "IdCliente" text,
               "tNombre" text, "tNit" text, "tDireccion" text, "tTipoPago" text, "tTelefono" text, "tVendedor" text,
               "tOrden" text, "tFecha" timestamp, "tVence" date, "Total" numeric, "Usuario" text, "fCertificacion" timestamp,
               "Intcoterm" text, "Instrucciones" text, "Ped_ID" text, "Estado" text)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT cae, razonsocial, nombrecomercial, direccion, corpnit, eserie, enumero, referencia, signo, serie, numero, idcliente,
           tnombre, tnit, tdireccion, ttipopago, ttelefono, tvendedor, torden, tfecha, tvence, total, usuario, fcertificacion,
           intcoterm, instrucciones, ped_id,
           (SELECT f.estado::text FROM facturas_enc f WHERE f.serie = p_serie AND f.numero = p_numero)
    FROM factura_fel_impresion(p_serie, p_numero)
$$;
