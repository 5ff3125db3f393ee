-- Stores a customer's principal address (creates it when missing) and writes its two lines into the
-- customer's address text.
CREATE OR REPLACE FUNCTION xopsetclientesdirecciones_01(p_idcliente text, p_linea1 text, p_linea2 text, p_idpais text, p_idestado text, p_idciudad text, p_cp text, p_idusuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT grabar_direccion(sesion_usuario(p_idusuario), true, false, NULL, NULL, p_idcliente, p_linea1, p_linea2, p_idpais,
                                         p_idestado, p_idciudad, p_cp);
END $$;
