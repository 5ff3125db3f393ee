-- Adds a commission rate to a seller, on one customer or on all ("" customer).
CREATE OR REPLACE FUNCTION xopsetvendedores_j(p_desde timestamp, p_hasta timestamp, p_idusuario text, p_idvendedor text,
                                              p_idtabla integer DEFAULT 0, p_comision numeric DEFAULT 0,
                                              p_idcliente text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT grabar_comision(sesion_usuario(p_idusuario), true, p_idtabla, p_desde, p_hasta, p_idvendedor, p_comision,
                                        p_idcliente);
END $$;
