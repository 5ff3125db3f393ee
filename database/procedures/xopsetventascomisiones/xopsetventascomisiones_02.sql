-- Classic scheme: deletes a cut; its invoices return to pending and an audit row keeps what it held.
CREATE OR REPLACE FUNCTION xopsetventascomisiones_02(p_idcorte integer, p_idusuario text DEFAULT NULL, p_tipo text DEFAULT 'V')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY SELECT * FROM rechazo(comisiones_eliminar(v_usuario, p_idcorte, 'CLASICO'));
END $$;
