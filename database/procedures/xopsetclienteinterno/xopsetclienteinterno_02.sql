-- Changes an internal customer and logs the sentence the window wrote for the change.
CREATE OR REPLACE FUNCTION xopsetclienteinterno_02(p_idcliente text, p_margen numeric, p_estado text, p_idusuario text DEFAULT '',
                                                   p_logtext text DEFAULT '', p_sololista integer DEFAULT 0)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT grabar_cliente_interno(sesion_usuario(p_idusuario), false, p_idcliente, p_margen, p_estado, p_sololista,
                                               p_logtext);
END $$;
