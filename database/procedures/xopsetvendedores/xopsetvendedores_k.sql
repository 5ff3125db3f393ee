-- Changes a commission rate of the seller.
CREATE OR REPLACE FUNCTION xopsetvendedores_k(p_desde timestamp, p_hasta timestamp, p_idusuario text, p_idvendedor text,
                                              p_idtabla integer DEFAULT 0, p_comision numeric DEFAULT 0,
                                              p_idcliente text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT grabar_comision(sesion_usuario(p_idusuario), false, p_idtabla, p_desde, p_hasta, p_idvendedor, p_comision,
                                        p_idcliente);
END $$;
