-- The export invoice as its layout prints it (format 42).
CREATE OR REPLACE FUNCTION xopgetfesalvador_24(p_serie text, p_numero integer)
RETURNS TABLE ("Fecha" timestamp, "IdDocumento" text, "Control" text, "Recibido" text, "Estado" text, "Usuario" text,
               "VENCE" date, "IDFactura" text, "RAZONSOCIAL" text, "NombreComercial" text, "emActividad" text,
               "emEstablecimiento" text, "emNit" text, "emNRC" text, "emDireccion" text, "Codigo" text, "tNombre" text,
               "tDireccion" text, "reActividad" text, "reMail" text, "reNit" text, "reNRC" text, "FETipoDocumento" text,
               "FENumeroDocumento" text, "PED_ID" text, "TIPOPAGO" text, "VENDEDOR" text, "Entrega" text, "Instrucciones" text,
               "Incoterm" text, "VNETA" numeric, "IVA" numeric, "SUBTOTAL" numeric, "PERCEPCION" numeric, "TOTAL" numeric,
               "Retencion" numeric, "PAGAR" numeric, "EXENTA" numeric, "CANTIDAD" numeric, "IdArticulo" text, "Articulo" text,
               "Presentacion" text, "Origen" text, "Proveedor" text, "Precio" numeric, "Precio_Final" numeric, "TLinea" numeric,
               "EXTLinea" numeric, "IITLinea" numeric)
LANGUAGE sql STABLE AS $$
    SELECT sesion_usuario();
    SELECT * FROM fesv_impresion(p_serie, p_numero)
$$;
