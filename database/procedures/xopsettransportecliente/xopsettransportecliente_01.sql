-- Creates a transport firm; the database gives its code.
CREATE OR REPLACE FUNCTION xopsettransportecliente_01(p_nombre text, p_direccion text, p_telefono text, p_contacto text,
                                                      p_usuario text)
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
BEGIN
    RETURN QUERY SELECT grabar_transporte(sesion_usuario(p_usuario), true, NULL, p_nombre, p_direccion, p_telefono, p_contacto);
END $$;
