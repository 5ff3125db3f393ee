-- Creates the header of a started order with the number xopGetPedidos 'A' gave the user.
-- ERROR 0 = written, 1 = refused with ERRDESC (the header write checks what the order form checks).
CREATE OR REPLACE FUNCTION xopsetpedidos_a(
    p_serie text, p_numero integer, p_idcliente text, p_tnombre text, p_tnit text, p_tdireccion text, p_idtipopago integer,
    p_tasa_g numeric, p_dias integer, p_usuario text, p_entrega text, p_fecha_entrega date, p_instrucciones text,
    p_idmoneda text, p_idtipoprecio text, p_pimpuesto numeric, p_idvendedor text, p_banco text, p_boleta text,
    p_tasaref numeric, p_desglozar text, p_otros numeric, p_idtipoentrega integer, p_idtran integer,
    p_iddireccion integer, p_occliente text, p_textoa01 text, p_textoa02 text, p_idbodegaic text, p_idtc integer,
    p_tipo text, p_fvencimiento date DEFAULT NULL)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text) LANGUAGE plpgsql AS $$
BEGIN
    -- The general rate and the credit days sent are the client's view: the database stores its own.
    RETURN QUERY SELECT * FROM grabar_encabezado_pedido(true, p_serie, p_numero, p_idcliente, p_tnombre, p_tnit, p_tdireccion,
        p_idtipopago, p_usuario, p_entrega, p_fecha_entrega, p_instrucciones, p_idmoneda, p_idtipoprecio, p_pimpuesto,
        p_idvendedor, p_banco, p_boleta, p_tasaref, p_desglozar, p_otros, p_idtipoentrega, p_idtran, p_iddireccion,
        p_occliente, p_textoa01, p_textoa02, p_idbodegaic, p_idtc, p_tipo, p_fvencimiento);
END $$;
