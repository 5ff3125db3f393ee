-- Changes a transport firm.
CREATE OR REPLACE FUNCTION xopsettransportecliente_02(p_idtran integer, p_nombre text, p_direccion text, p_telefono text,
                                                      p_contacto text, p_usuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT grabar_transporte(sesion_usuario(p_usuario), false, p_idtran, p_nombre, p_direccion, p_telefono, p_contacto);
END $$;
