-- Who may read and write an order's instructions: its seller, and the approvers who look at it.
CREATE OR REPLACE FUNCTION puede_ver_instrucciones(p_usuario text, p pedidos_enc) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN p.idusuario = p_usuario OR usuario_tiene_acceso(p_usuario, 'VM1', 'VM2');
END $$;
