-- The header of one of the user's orders for the order form. ERROR 1 = it cannot be opened (ERRDESC
-- says why), with the other columns Null; 0 with the header. Estado and FechaModifica tell the
-- approvals which state and which change of the order they look at.
CREATE OR REPLACE FUNCTION xopgetpedidos_c(p_serie text, p_numero integer)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text, "IdCliente" text, "IDTIPOPAGO" integer, "Pago" text, "Entrega" text,
               "Fecha_Entrega" date, "Instrucciones" text, "IdMoneda" text, "Moneda" text, "IDTIPOPRECIO" text,
               "PImpuesto" numeric, "IdVendedor" text, "Banco" text, "Boleta" text, "TasaRef" numeric, "Desglozar" text,
               "Otros" numeric, "IdTipoEntrega" integer, "IdTran" integer, "Transporte" text, "IdDireccion" integer,
               "OCCliente" text, "TextoA01" text, "TextoA02" text, "IdBodegaIC" text, "BodegaIC" text, "IdTC" integer,
               "Iniciales" text, "Tipo" text, "fVencimiento" date, "Fecha" timestamp, "Estado" text,
               "FechaModifica" timestamp) LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
    v_p pedidos_enc;
BEGIN
    SELECT * INTO v_p FROM pedidos_enc p WHERE p.serie = p_serie AND p.numero = p_numero;
    IF NOT FOUND OR v_p.pos OR v_p.idusuario <> v_usuario THEN
        RETURN QUERY SELECT 1, CASE WHEN v_p.serie IS NULL THEN 'EL PEDIDO NO EXISTE'
                                    ELSE pedido_no_modificable(v_p, v_usuario) END,
            NULL::text, NULL::integer, NULL::text, NULL::text, NULL::date, NULL::text, NULL::text, NULL::text, NULL::text,
            NULL::numeric, NULL::text, NULL::text, NULL::text, NULL::numeric, NULL::text, NULL::numeric, NULL::integer,
            NULL::integer, NULL::text, NULL::integer, NULL::text, NULL::text, NULL::text, NULL::text, NULL::text,
            NULL::integer, NULL::text, NULL::text, NULL::date, NULL::timestamp, NULL::text, NULL::timestamp;
        RETURN;
    END IF;
    RETURN QUERY
    SELECT 0, ''::text, p.idcliente, p.idtipopago::integer, tp.descripcion, p.entrega, p.fecha_entrega, p.instrucciones,
           p.idmoneda, m.descripcion, p.idtipoprecio::text, p.pimpuesto, p.idvendedor, p.banco, p.boleta, p.tasaref,
           p.desglozar::text, p.otros, p.idtipoentrega, p.idtran, t.nombre, p.iddireccion, p.occliente, p.textoa01,
           p.textoa02, p.idbodegaic, CASE WHEN b.idbodega IS NOT NULL THEN b.idbodega || ' - ' || b.nombre END, p.idtc,
           tc.iniciales, p.tipo, p.fvencimiento, p.fecha, p.estado::text, p.fechamodifica
      FROM pedidos_enc p
      JOIN tipo_pago tp ON tp.idtipopago = p.idtipopago
      JOIN monedas m ON m.idmoneda = p.idmoneda
      LEFT JOIN transporte_cliente t ON t.idtran = p.idtran
      LEFT JOIN bodegasic b ON b.idcliente = p.idcliente AND b.idbodega = p.idbodegaic
      LEFT JOIN tc_compra tc ON tc.idtc = p.idtc
     WHERE p.serie = p_serie AND p.numero = p_numero;
END $$;
